"""The tool table, and the pictures of all its tools."""

from art.common.tool_table import COLUMNS, TAP
from art.kit import CsvFile
from art.makeup import makeup_pages, spa_pages, styling_pages


def assets():
    pages = [*spa_pages.pages(), *makeup_pages.pages(), *styling_pages.pages()]
    rows = ({"page": number, "soundClick": TAP, **tool.cells} for number, page in enumerate(pages, 1) for tool in page)
    yield CsvFile("content/makeup/MakeConfig.csv", COLUMNS, rows)
    yield from {picture.path: picture for page in pages for tool in page for picture in tool.pictures}.values()
