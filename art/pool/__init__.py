"""The pool game: cleaning, decorating and the dive."""
