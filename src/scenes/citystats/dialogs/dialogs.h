#pragma once

#include "city/model/geometry.h"
#include "scenes/citystats/statspage.h"

namespace varnholt {

/// "HOW TO BALANCE YOUR CITY": the homes and jobs that the city has, beside those that it needs.
void showBalanceAdvice(const StatsPage& page);

void showIncomeAnalysis(const StatsPage& page, double incomePerHour, double offlineMaximum);

/// A side panel of the buildings at these anchors. Choosing one closes the statistics screen and
/// moves the map to it.
void showBuildingList(const StatsPage& page, const std::string& title,
                      const std::vector<GridPoint>& anchors);
/// An info mark in a table's cell that opens such a list, unless the list would be empty.
void addBuildingListMark(const StatsPage& page, Group& row, const Box& cell, std::string title,
                         std::vector<GridPoint> anchors);

}  // namespace varnholt
