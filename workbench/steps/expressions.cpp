// Placeholder until the expression pairs are built: only "<z5>" goes back.
#include "workbench/steps/expressions.h"

#include <string_view>

namespace lintrove {

void LoadExpressionPairs(Workbench&) {}

void RestoreExpression(Workbench&, LineRepair& repair) {
  constexpr std::string_view Marker = "<z5>";
  const auto at = repair.line.find(Marker);
  if (at != Text::npos) repair.line.replace(at, Marker.size(), "*" + repair.markup + "*");
}

}  // namespace lintrove
