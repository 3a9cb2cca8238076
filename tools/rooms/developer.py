"""The developer start screen's level: a copy of the camp under the developer level's name. Only the
developer start screen leads here, so it has no place on the area map and no way back."""

from levelkit import Room
from rooms import start
from rooms._shared import NAMES, PARALLAX

NAME = NAMES.LevelNameDevStart
MAP_PLACE = None
PLAYED = False


def room():
    # The camp's text and random seed, so that the copy draws the same picture.
    return Room(NAME, theme="outdoor", parallax=PARALLAX["outdoor"], text_a="camp", text_b="start", rows=start.ROWS,
                anchors=start.anchors(), seed=start.NAME)
