#pragma once

namespace varnholt {

class City;
struct Occupant;

/// A value that grows by a fifth with every upgrade level, as residents and jobs do.
double upgradedFigure(double value, int upgrade);
/// A value that grows by a tenth with every upgrade level, as a producer's output does.
double upgradedOutput(double value, int upgrade);

/// Residents, jobs, happiness and worth of a working building, before the city services.
void setBaseValues(Occupant& tile);

// Steps of the recalculation.

/// Looks for each building's road and water, and adds up the supply and what trade does to it.
void findSupply(City& city);
/// Serves the consumers in the order of the sweep, marks warnings, and limits the traded amounts.
void meetDemand(City& city);
/// Decides which buildings work, and gives those their base values.
void findWorkingBuildings(City& city);

}  // namespace varnholt
