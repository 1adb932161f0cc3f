"""The ground, water, roads and sky, and what grows and stands on them."""
