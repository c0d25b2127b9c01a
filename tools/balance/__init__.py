"""A bot that plays the farm through the simulator's player controls and reports its balance."""
