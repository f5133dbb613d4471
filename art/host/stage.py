"""Builds a layout and its pictures together."""

from art.kit import Picture
from art.kit.formats import Layout


class Stage(Layout):
    """A layout whose pictures are given as drawings. Its files go to host/<name>.csb and host/<name>/."""

    def __init__(self, name, opening=()):
        super().__init__(opening)
        self.name = name
        self.pictures = []

    def put(self, parent, name, drawing, at=(0, 0), **keys):
        """Adds a drawing whose origin lies at `at`, which is also the point that it turns and grows around."""
        picture = Picture(f"host/{self.name}/{name}.png", drawing)
        self.pictures.append(picture)
        box = picture.box
        return parent.image(name, picture.path, at=at, anchor=(-box.x / box.width, 1 + box.y / box.height), **keys)

    def assets(self):
        """The pictures and the layout."""
        return [*self.pictures, self.asset(f"host/{self.name}.csb")]
