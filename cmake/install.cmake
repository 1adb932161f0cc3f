# The game finds share/varnholt from its own place, so the prefix may be chosen when installing.
install(TARGETS varnholt varnholt-server DESTINATION bin)
install(DIRECTORY resources/ DESTINATION share/varnholt)
install(FILES cmake/varnholt.desktop DESTINATION share/applications)
install(FILES resources/images/appicon.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME varnholt.png)
