"""The back spa: a model resting on a bed by the water, and what she is pampered with."""
