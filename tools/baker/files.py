"""Hashing and writing files."""

import hashlib
import os
import uuid


def digest(data):
    """A name for some bytes."""
    return hashlib.sha256(data).hexdigest()[:32]


def write_atomically(path, data):
    """Writes a file so that nobody ever sees half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{uuid.uuid4().hex}")
    try:
        temporary.write_bytes(data)
        os.replace(temporary, path)
    finally:
        temporary.unlink(missing_ok=True)


def remove_all_but(folder, wanted):
    """Removes the files under a folder whose relative paths are not wanted, and the folders this empties."""
    for path in sorted(folder.rglob("*"), reverse=True):
        if not path.is_dir():
            if path.relative_to(folder).as_posix() not in wanted:
                path.unlink()
        elif not any(path.iterdir()):
            path.rmdir()
