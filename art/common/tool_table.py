"""What the tables of all tool trays have in common."""

FREE = "tools"  # Any other tag locks its tool.
TAP = "sound/tool/select7.mp3"

COLUMNS = (
    "tag defaultImg selectImg useImg page defaultEffect beforeEffect usingEffect afterEffect clickEffect logic particle "
    "boneName soundLoop soundClick dragPoint responsePoint actionPoint targetPath brushPath"
).split()


def effects(default, using="none", after="none", click="none"):
    """The table's cells for how a tool moves."""
    return dict(
        defaultEffect=default, beforeEffect="BeforeEffect_None", usingEffect=using, afterEffect=after, clickEffect=click
    )
