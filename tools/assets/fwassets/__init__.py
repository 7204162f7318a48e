"""Frostwick's asset generator: pictures, sounds, particles, fonts, stories
and the index the engine resolves names with."""
