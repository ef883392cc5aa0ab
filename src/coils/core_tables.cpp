/*
 * Holds two constant tables, ferrite cores with their magnetic dimensions and core materials with
 * their permeability and flux limit, and prints each as plain text. The listing functions walk the
 * tables from first row to last, so the text keeps the table order. Core names may be translated
 * on the way out, while material names are printed as stored.
 */
#include "coils/core_tables.h"

#include "core/text_format.h"
#include "core/translation.h"

namespace qv::coils {

// S is in mm² and Lm in mm, so a calculation in metres scales S by the square of the length
// factor: 36.6 mm² is 3.66e-5 m². The size 83 is also fixed in the header. With fewer rows the
// remaining entries would have a null name, which the listing would then use; with more rows the
// code does not compile. Only names containing Cyrillic are marked with QV_TR. Two rows may hold
// equal numbers, as RM6 (TDK,Epcos) and КВ-6 do, so a core can't be identified by its dimensions.
const StandardCore kStandardCores[83] = {
    {"RM4 (TDK)", 13, 22},
    {"RM4_Hole (TDK)", 11, 21},
    {"RM4LP (TDK)", 14.5, 17.3},
    {"RM5 (TDK)", 23.7, 22.4},
    {"RM5 (Epcos)", 23.8, 22.1},
    {"RM5LP (Epcos)", 24.5, 17.5},
    {"RM5/I (Phil)", 24.8, 23.2},
    {QV_TR("КВ-5"), 20.8, 20.8},
    {"RM6 (TDK,Epcos)", 36.6, 28.6},
    {"RM6LP (TDK,Epcos)", 37.5, 21.8},
    {"RM6S/I (Phil)", 37.9, 29.2},
    {QV_TR("КВ-6"), 36.6, 28.6},
    {"RM8 (TDK,Epcos)", 64, 38},
    {"RM8LP (TDK,Epcos)", 64.9, 28.7},
    {"RM8/I (Phil)", 63, 38.4},
    {QV_TR("КВ-8"), 63.3, 35.1},
    {"RM10 (TDK,Epcos)", 98, 44},
    {"RM10LP (TDK,Epcos)", 99.1, 33.9},
    {"RM10/I (Phil)", 96.6, 44.6},
    {QV_TR("КВ-10"), 95.1, 46},
    {"RM14 (TDK)", 178, 70},
    {"RM14 (Epcos)", 200, 70},
    {"RM14LP (Epcos)", 201, 50.9},
    {"RM14/I (Phil)", 198, 70},
    {QV_TR("КВ-14"), 172, 67.8},
    {"TT/PR 14x8 (Epcos)", 25.3, 21.3},
    {"TT/PR 18x11 (Epcos)", 40.3, 27.3},
    {"TT/PR 23x11 (Epcos)", 68.8, 31.2},
    {"TT/PR 23x18 (Epcos)", 73.1, 45.1},
    {"TT/PR 30x19 (Epcos)", 119, 46.4},
    {"EP7 (Epcos)", 10.3, 15.7},
    {"EP10 (Epcos)", 11.3, 19.2},
    {"EP13 (Epcos)", 19.5, 24.2},
    {"EP17 (Epcos)", 33.9, 28.5},
    {"EP20 (Epcos)", 78, 40},
    {"PM50/39 (Epcos)", 370, 84},
    {"PM62/49 (Epcos)", 570, 109},
    {"PM74/59 (Epcos)", 790, 128},
    {"PM87/70 (Epcos)", 910, 146},
    {"PM114/93 (Epcos)", 1720, 200},
    {"E5 (Epcos)", 2.6, 12.6},
    {"E6.3 (Epcos)", 3.3, 12.2},
    {"E8.8 (Epcos)", 5, 15.5},
    {"E13/7/4 (Epcos)", 12.4, 29.6},
    {"E14/8/4 (Epcos)", 15.5, 33.9},
    {"E16/6/5 (Epcos)", 19.2, 28.6},
    {"E16/8/5 (Epcos)", 20.1, 37.6},
    {"E19/8/5 (Epcos)", 22.5, 39.6},
    {"E20/10/6 (Epcos)", 32.1, 46.3},
    {"E21/9/5 (Epcos)", 21.6, 43.4},
    {"E25/13/7 (Epcos)", 52.5, 57.5},
    {"E25.4/10/7 (Epcos)", 38.8, 49.2},
    {"E29/14/11 (Epcos)", 83, 69.5},
    {"E30/15/7 (Epcos)", 60, 67},
    {"E32/16/9 (Epcos)", 83, 74},
    {"E32/16/11 (Epcos)", 97, 74},
    {"E34/14/9 (Epcos)", 84.8, 69.6},
    {"E36/18/11 (Epcos)", 120, 81},
    {"E40/16/12 (Epcos)", 149, 77},
    {"E42/21/15 (Epcos)", 178, 97},
    {"E42/21/20 (Epcos)", 234, 97},
    {"E47/20/16 (Epcos)", 233, 89},
    {"E55/28/21 (Epcos)", 354, 124},
    {"E55/28/25 (Epcos)", 420, 124},
    {"E56/24/19 (Epcos)", 340, 107},
    {"E65/32/27 (Epcos)", 535, 147},
    {"E70/33/32 (Epcos)", 683, 149},
    {"E80/38/20 (Epcos)", 390, 184},
    {"ETD29 (Epcos)", 76, 70.4},
    {"ETD34 (Epcos)", 97.1, 78.6},
    {"ETD39 (Epcos)", 125, 92.2},
    {"ETD44 (Epcos)", 173, 103},
    {"ETD49 (Epcos)", 211, 114},
    {"ETD54 (Epcos)", 280, 127},
    {"ETD59 (Epcos)", 368, 139},
    {"ER9.5 (Epcos)", 8.41, 13.3},
    {"ER11/5 (Epcos)", 12.7, 14},
    {"ER28 (Epcos)", 85.4, 75},
    {"ER35 (Epcos)", 111, 89.6},
    {"ER42 (Epcos)", 170, 99},
    {"ER46 (Epcos)", 233, 79},
    {"ER49 (Epcos)", 243, 118},
    {"ER54 (Epcos)", 256, 90},
};

// Bmax is in mT, the unit coredCoil expects in bmaxMilliTesla. The Epcos rows run in rising Mu but
// the Phil rows do not, so a search by Mu can't assume a sorted table. Mu values repeat as well:
// N87 and N97 both have 2200. As with the cores, the size 29 has to change here and in the header
// together.
const CoreMaterial kCoreMaterials[29] = {
    {"N59 Epcos", 850, 370},
    {"N49 Epcos", 1300, 410},
    {"N92 Epcos", 1500, 450},
    {"N53 Epcos", 1700, 420},
    {"N82 Epcos", 1900, 420},
    {"N27 Epcos", 2000, 410},
    {"N67 Epcos", 2100, 380},
    {"N87 Epcos", 2200, 390},
    {"N97 Epcos", 2200, 410},
    {"N72 Epcos", 2500, 370},
    {"N41 Epcos", 2800, 390},
    {"T55 Epcos", 4000, 470},
    {"N30 Epcos", 4300, 380},
    {"T65 Epcos", 5200, 460},
    {"T35 Epcos", 6000, 390},
    {"T37 Epcos", 6500, 380},
    {"T38 Epcos", 10000, 430},
    {"T42 Epcos", 12000, 400},
    {"T56 Epcos", 20000, 340},
    {"3B8 Phil", 2300, 420},
    {"3C15 Phil", 1800, 350},
    {"3C30 Phil", 1800, 370},
    {"3C81 Phil", 2700, 420},
    {"3C85 Phil", 2000, 400},
    {"3C90 Phil", 2000, 430},
    {"3C94 Phil", 2300, 430},
    {"3F3 Phil", 1800, 400},
    {"3F4 Phil", 900, 350},
    {"3F35 Phil", 1400, 400},
};

// One decimal is printed, so the text can be coarser than the table: ER9.5 has S 8.41 and is
// listed as "S=8.4 Lm=13.3". Calculations should take their values from the table.
std::string coresListing() {
    std::string text;
    // The Russian core types (КВ) are named in the language shown.
    for (const StandardCore& core : kStandardCores)
        text += format("%s S=%.1f Lm=%.1f\r\n", translated(core.name).c_str(), core.S, core.Lm);
    return text;
}

// The names go to format directly because none of them is marked for translation. The first line
// reads "N59 Epcos Mu=850.0 Bmax=370.0".
std::string materialsListing() {
    std::string text;
    for (const CoreMaterial& material : kCoreMaterials)
        text += format("%s Mu=%.1f Bmax=%.1f\r\n", material.name, material.Mu, material.Bmax);
    return text;
}

}  // namespace qv::coils
