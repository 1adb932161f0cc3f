"""What every family of art shares."""
from pathlib import Path

ART = Path(__file__).resolve().parent.parent
RESOURCES = ART.parent / "resources"
ASSETS = RESOURCES / "images" / "assets"
#: Contact sheets and intermediate pictures; never committed.
SCRATCH = ART.parent / "build" / "art"
