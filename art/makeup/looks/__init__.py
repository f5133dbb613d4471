"""What the tools put on the face, drawn in head space."""
