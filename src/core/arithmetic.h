#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qv {

// The value of an arithmetic expression whose variables v0, v1, ... hold
// `values` and in which "pi" is `pi`; nothing when the text is not one valid
// expression with one result, or when the arithmetic library cannot be
// opened.
//
// The arithmetic is muparser's, opened at the first expression rather than
// linked: loading it also loads OpenMP and sets up the standard streams,
// which every start would otherwise pay for in time and memory although most
// sessions never type an expression.
std::optional<double> evaluateArithmetic(const std::string& expression, const std::vector<double>& values, double pi);

}  // namespace qv
