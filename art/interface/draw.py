"""The jobs that make the interface's and the mini-games' pictures."""

from common import RESOURCES
from common.jobs import Job
from common.pictures import contact_sheet, grid_sheet, save_named_sheet, save_png

from . import buttons, chessmen, emblems, jewels, marks, panels, particles, portraits

# Nothing here is reduced to 256 colours: smooth shading is seen close up, and would band.


def _file(path, draw):
    return lambda: save_png(draw(), RESOURCES / path, quantise=False)


def _folder(path, draw):
    def make():
        for name, image in draw().items():
            save_png(image, RESOURCES / path / f"{name}.png", quantise=False)

    return make


def _named_sheet(path, draw):
    def make():
        frames = draw()
        save_named_sheet(frames, RESOURCES / path, quantise=False)
        contact_sheet(path.replace("/", "-").removesuffix(".png"), frames)

    return make


def jobs():
    def icons():
        return grid_sheet(buttons.frames(), buttons.COLUMNS, buttons.ROWS)

    def switches():
        return grid_sheet([emblems.switch(True), emblems.switch(False)], 2)

    work = {
        "icons": _file("images/icons.png", icons),
        "ui": _named_sheet("images/ui.png", emblems.frames),
        "ui2": _named_sheet("images/ui2.png", marks.frames),
        "settings": _file("images/settings.png", switches),
        "helppopup": _file("images/helppopup.png", panels.help_scroll),
        "buildingpopup": _file("images/buildingpopup.png", panels.plaque),
        "dailybonus": _file("images/dailybonus.png", panels.wheel),
        "slider": _file("widget/slider.png", panels.slider),
        "tutorial": _file("images/tutorial.png", portraits.advisor),
        "logo": _file("images/logo.png", portraits.logo),
        "appicon": _file("images/appicon.png", portraits.program_icon),
        "aoe": _file("images/aoe.png", marks.area_of_effect),
        "greyfade": _file("images/assets/greyfade.png", marks.grey_fade),
        "masks": _folder("images/assets", marks.masks),
        "chessset": _file("minigame/images/chessset.png", lambda: grid_sheet(chessmen.frames(), 7)),
        "jewels": _named_sheet("minigame/images/images.png", jewels.frames),
        "frame": _file("minigame/images/frame.png", jewels.board),
        "framemask": _file("minigame/images/framemask.png", jewels.board_mask),
        "particles": _folder("effects/particles", particles.pictures),
    }
    return [Job(name, make) for name, make in work.items()]
