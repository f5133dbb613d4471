"""Garments for the cast. Each takes its fabrics and fits any pose; all of them cover the sportswear."""
