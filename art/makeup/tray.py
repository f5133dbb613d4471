"""The tool table, and the pictures of all its tools."""

from art.common.tools import tray_assets
from art.makeup import makeup_pages, spa_pages, styling_pages


def assets():
    pages = [*spa_pages.pages(), *makeup_pages.pages(), *styling_pages.pages()]
    yield from tray_assets("content/makeup/MakeConfig.csv", pages)
