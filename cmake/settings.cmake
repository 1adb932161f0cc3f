# Settings of a build. Override any of them with -D; the game reads them from core/settings.h.

set(VARNHOLT_BUILD_CODE "1110" CACHE STRING "Build code, shown beside the version")
set(VARNHOLT_PACKAGE "example.tolvane.varnholt2" CACHE STRING "The app's package identifier")
set(VARNHOLT_DEVELOPER_DEVICES "" CACHE STRING
    "Comma-separated game identifiers on which console output stays on")

# Changing it makes every saved city unreadable.
set(VARNHOLT_SAVE_PASS_PHRASE
    "tornquilapesmidrovanulextobrisculamepodrinxaGRUMTAPLOZINEWRASCODUMBILETRAVOSQpinrodaxulemort"
    CACHE STRING "Pass phrase of the saved files")

set(VARNHOLT_DATA_SERVER "" CACHE STRING "https://host of the data server; empty plays offline")
set(VARNHOLT_WEB_SITE "" CACHE STRING "https://host of the web site; empty uses the data server")
set(VARNHOLT_SUPPORT_ADDRESS "support@tolvane.example" CACHE STRING "Where support mails go")
set(VARNHOLT_STORE_APP_ID "1000000002" CACHE STRING "The game in the App Store, for the review prompt")

set(VARNHOLT_GOOGLE_CLIENT_IOS
    "000000000000-00000000000000000000000000000000.apps.googleusercontent.com"
    CACHE STRING "Google Sign-In client identifier of the iOS build")
set(VARNHOLT_GOOGLE_CLIENT_ANDROID
    "000000000000-00000000000000000000000000000000.apps.googleusercontent.com"
    CACHE STRING "Google Sign-In client identifier of the Android build")

set(VARNHOLT_UNITY_GAME_GOOGLE "2069127" CACHE STRING "Unity Ads game of the Google Play build")
set(VARNHOLT_UNITY_GAME_IOS "2069128" CACHE STRING "Unity Ads game of the iOS build")
set(VARNHOLT_VUNGLE_APP "e81f0d97c4b21e6f3a9d58b7" CACHE STRING "Vungle app of the Amazon build")
set(VARNHOLT_VUNGLE_PLACEMENT "REWARD1-9072635" CACHE STRING "Vungle placement of the Amazon build")

configure_file(src/core/settings.h.in generated/core/settings.h @ONLY ESCAPE_QUOTES)
