"""The sound effects and the music in resources/audio/."""
from functools import partial

from common.jobs import Job
from sound import consort, effects, notation, parts, studio, tunes


def jobs():
    sounds = [Job(effect.__name__, partial(effects.record, effect), (effects, studio))
              for effect in effects.EFFECTS]
    music = [Job(name, partial(consort.record, name, compose()),
                 (compose, consort, notation, parts, studio))
             for name, compose in tunes.PIECES.items()]
    return sounds + music
