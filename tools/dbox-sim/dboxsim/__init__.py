"""Simulated DBox-2 receiver with Neutrino firmware."""
