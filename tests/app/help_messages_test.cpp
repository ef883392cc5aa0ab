// Every message a tab can show is on its help page, word for word, with what
// to do about it; the texts come from the code that shows them, so a message
// that changes or is added without its help entry fails here.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextDocument>

#include "calc/calc_ids.h"
#include "coils/cand_l_ids.h"
#include "core/exchange.h"
#include "core/sweep_file.h"
#include "geometry/geometry_shapes.h"
#include "rcrl/charge_model.h"
#include "rcrl/rcrl_common.h"
#include "rcrl/rise_model.h"
#include "resistors/divider_ids.h"
#include "resistors/res_ids.h"
#include "resistors/standard_series.h"
#include "resistors/wire_ids.h"
#include "resistors/wire_model.h"
#include "resonance/lcr_sweep.h"
#include "resonance/par_lcr_model.h"
#include "resonance/ser_lcr1_model.h"
#include "resonance/ser_lcr1_ids.h"
#include "resonance/ser_lcr_model.h"
#include "units/units_ids.h"
#include "ui/help_pages.h"

namespace {

// Runs of spaces read as one, as HTML shows them.
QString spacesJoined(QString text) {
    // The pattern matches spaces only, so line breaks survive and a message that spans lines must
    // break at the same places on the page. Three spaces in a row become one; a single space is
    // left alone.
    static const QRegularExpression spaces(" {2,}");
    return text.replace(spaces, " ");
}

// The page's text as the reader sees it, line breaks as '\n'.
QString shownText(const QString& page) {
    // Loading the HTML into a document drops the tags and decodes the entities, so a message is
    // compared with what is displayed and not with markup.
    QTextDocument document;
    document.setHtml(qv::ui::helpPage(page).html);
    QString text = document.toPlainText();
    // Qt can mark a break inside a paragraph and a break between paragraphs with two different
    // characters. Both are turned into '\n', the form a line break takes in a message string, so
    // that a plain substring search can match across lines.
    text.replace(QChar(QChar::LineSeparator), '\n').replace(QChar(QChar::ParagraphSeparator), '\n');
    return spacesJoined(text);
}

}  // namespace

// Each page is rendered to plain text once, then searched for every message listed under it. The
// table is kept by hand, so a new message takes part only after it is added to the list of its
// page.
TEST(HelpMessages, EveryMessageOfATabIsOnItsPage) {
    using namespace qv;
    // Shared by the input fields of many tabs: every page in the table except "calc" has to quote
    // this message.
    const std::string number = exchange_messages::kNumber;
    const std::string integer = exchange_messages::kInteger;
    // The two file messages of the sweep go together on the four pages that list them: "rc", "rl",
    // "ser_lcr" and "par_lcr".
    const std::string sweepFile[] = {sweep_messages::kCannotOpen, sweep_messages::kCannotWrite};
    namespace g = geometry::geometry_messages;
    // Messages that contain limits are built by calling the program's own functions with its own
    // constants, such as integerBetween(rcrl::kMinPoints, rcrl::kMaxPoints). Changing such a limit
    // therefore changes the expected text, and the help page has to be updated along with it.
    const struct {
        const char* page;
        std::vector<std::string> messages;
    } pages[] = {
        {"calc",
         {calc::calc_messages::kDiv0, calc::calc_messages::kTooBigX, calc::calc_messages::kNotPositive,
          calc::calc_messages::kDivide0, calc::calc_messages::kAboveOne, calc::calc_messages::kHypACosRange,
          calc::calc_messages::kHypATanRange, calc::calc_messages::kTooLongString, calc::calc_messages::kErrorSymbol,
          calc::calc_messages::kCantRestore, calc::calc_messages::kCantSave}},
        {"res", {resistors::res_messages::kErrorData, number}},
        {"wire",
         {resistors::wire_messages::kCurrentNotPositive, resistors::wire_messages::kPowerNotPositive,
          resistors::wire_messages::kVoltageNotPositive, resistors::wire_messages::kResistanceNotPositive,
          resistors::temperatureRangeMessage(), number}},
        {"divider",
         {resistors::divider_messages::kParameters, resistors::divider_messages::kRNotPositive,
          resistors::series_messages::kNearValueFailed, number}},
        {"rc",
         {sweep_messages::kInputParams, rcrl::charge_messages::kNotPositive, rcrl::charge_messages::kDUNotBelowU0,
          rcrl::charge_messages::kWrongMode, sweepFile[0], sweepFile[1], integer,
          exchange_messages::integerBetween(rcrl::kMinPoints, rcrl::kMaxPoints), number}},
        {"rl",
         {sweep_messages::kInputParams, rcrl::rise_messages::kNotPositive, rcrl::rise_messages::kUnreachable,
          rcrl::rise_messages::kWrongMode, sweepFile[0], sweepFile[1], integer,
          exchange_messages::integerBetween(rcrl::kMinPoints, rcrl::kMaxPoints), number}},
        {"complex", {number}},
        {"ser_lcr",
         {resonance::ser_lcr_messages::kNotPositive, sweep_messages::kInputParams, sweep_messages::kLcrRange,
          sweepFile[0], sweepFile[1], integer, exchange_messages::integerBetween(resonance::kLcrMinPoints, resonance::kLcrMaxPoints),
          number}},
        {"par_lcr",
         {resonance::par_lcr_messages::kNotPositive, sweep_messages::kInputParams, sweep_messages::kLcrRange,
          sweepFile[0], sweepFile[1], integer, exchange_messages::integerBetween(resonance::kLcrMinPoints, resonance::kLcrMaxPoints),
          number}},
        {"ser_lcr1",
         {resonance::ser_lcr1_messages::kErrorCount, integer,
          exchange_messages::integerBetween(resonance::SerLcr1Model::kMinPoints, resonance::SerLcr1Model::kMaxPoints), number}},
        {"cand_l",
         {coils::cand_l_messages::kMustBeHOverD, coils::cand_l_messages::kMustBeHOverB,
          coils::cand_l_messages::kMustBeDOverB, coils::cand_l_messages::kOutOfRange, number}},
        {"inductors", {number}},
        {"units", {units::units_messages::kErrData, units::units_messages::kNotPositive, number}},
        {"geometry",
         {g::kCircleArea, g::kSphereSurface, g::kSphereVolume, g::kAngleRange, g::kRadiusNegativeRF,
          g::kRadiusNegative, g::kXBeyondRadius, g::kYBeyondRadius, g::kAngle90, g::kNoSolutionX, g::kAngle0or180,
          g::kNoSolutionY, g::kSides, g::kSideDiagonal, g::kSideAboveDiagonal, g::kSideAngle, g::kSidePerimeter,
          g::kPerimeterBelowSides, g::kSideArea, g::kDiagonalAngle, g::kDiagonalPerimeter,
          g::kDiagonalOutsidePerimeter, g::kDiagonalArea, g::kDiagonalBelowArea, g::kPerimeterAngle, g::kAreaAngle,
          g::kSquareSide, g::kSquareDiagonal, g::kSquarePerimeter, g::kSquareArea, number}},
    };
    for (const auto& p : pages) {
        // The failure output below prints just the message, so the trace is what tells which page
        // lacks it.
        SCOPED_TRACE(p.page);
        const QString text = shownText(p.page);
        // The guillemets are part of the searched text, so the page must quote the message whole:
        // a message that is merely the beginning of a longer quoted one does not count. Spaces are
        // joined on this side too, since the page text has already been through the same step.
        // EXPECT lets the loop go on, so one run lists every missing message.
        for (const std::string& message : p.messages)
            EXPECT_TRUE(text.contains(QString::fromUtf8("«") + spacesJoined(QString::fromStdString(message)) + QString::fromUtf8("»")))
                << message;
    }
}
