"""The kit of parts from which every recipe builds; recipes import all of it."""
from common.mesh import GLOWING, SHINY
from common.palette import *

from .emblems import *
from .figures import *
from .ground import *
from .houses import *
from .machines import *
from .model import *
from .ornaments import *
from .plants import *
from .props import *
from .roofs import *
from .trades import *
from .walls import *
from .wares import *
