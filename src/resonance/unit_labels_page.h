#pragma once
// The unit labels of a page: every field its catalogue marks as showing its
// unit beside it gets a label right of it, which the page fills with the
// symbol of the unit in force after every command.

#include <QWidget>

#include "core/field_catalogue.h"

namespace qv::resonance {

// Puts the unit label of every such field of catalogue right of the field,
// wherever the page's builders placed it under page: the field and its label
// share the field's place in the layout. Call once the page is laid out.
void putUnitsBeside(QWidget* page, const FieldCatalogue& catalogue);

}  // namespace qv::resonance
