"""What the makeup tray adds to a tool: its folder and its lock."""

from art.common import tools
from art.common.tool_table import FREE
from art.makeup.rewards import LOCKED_TOOLS

FOLDER = "content/makeup/tools"


def tag(name):
    """The tag of the tool with this name."""
    return name if name in LOCKED_TOOLS else FREE


def held(name, *looks, **details):
    """A tool that is dragged to the face; see `art.common.tools.held`."""
    return tools.held(f"{FOLDER}/{name}", *looks, **details).doing(tag=tag(name))
