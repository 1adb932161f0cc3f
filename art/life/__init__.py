"""Everything that walks, rolls, sails and flies. Every model faces +x."""
