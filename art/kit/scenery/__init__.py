"""Things that several screens show. A prop is drawn around the origin; one that stands has its foot there."""
