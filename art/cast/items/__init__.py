"""What portrait and figure both wear: hair, headwear, earrings, necklaces and lenses, all drawn in head space."""
