"""The swimsuit workshop: measuring, choosing, ironing, cutting and sewing."""

FOLDER = "content/bikinidesgin"
TOOLS = f"{FOLDER}/tools"
