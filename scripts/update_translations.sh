#!/usr/bin/env bash
# Refreshes the translation files src/translations/FOLDER_en.ts from the texts
# marked in src/FOLDER, keeping every translation already made.
#
#   bash scripts/update_translations.sh            every source folder
#   bash scripts/update_translations.sh units ui   only these folders
#
# How to translate a folder (one .ts per folder, so engineers translating
# different folders never touch the same file):
#
# 1. Mark the texts the user sees, in the source language (Russian), as they are:
#    - in a page or other Qt code: a caption given to the page builders
#      (makeButton, makeFieldLabel, makeGroup, makeCombo...) is translated by
#      them; mark its literal with QV_TR("...") (core/translation.h) so that it
#      is listed. Qt calls of your own take ui::tr("...") (ui/translation.h), or
#      tr("...") in a QObject class; never ui::tr(QV_TR("...")), which lupdate
#      does not see through.
#    - in a model (no Qt): mark messages, captions and items the Form carries,
#      combo items, window titles, graph names and list headings with
#      QV_TR("..."), also in *_ids.h namespaces. They are translated where they
#      reach Qt: the host's messages, the binder's writes, combo and list
#      items, tab captions, window titles.
#    - a unit word after a number in a result: never inside the format.
#      Write withUnit(format("%1.4g", t), QV_TR("мксек")) (core/translation.h):
#      the number and its format stay as they are, the word is looked up.
#      A composed message is composed from translated(QV_TR("...")) pieces.
#    All marked texts share one translation context ("Quorvit"), whatever the
#    class or namespace they stand in: this script files them there and the
#    program looks them up there. One source text has one translation.
# 2. Run this script (needs lupdate: scripts/install-deps.sh installs it).
#    New texts appear as unfinished; no line numbers are written, so a diff
#    shows only texts that changed.
# 3. Fill the translations: in Qt Linguist (linguist), by hand (replace
#    <translation type="unfinished"></translation> by <translation>Text</translation>),
#    or from a table of "source<TAB>translation" lines:
#      python3 scripts/ts_tool.py untranslated src/translations/units_en.ts
#      python3 scripts/ts_tool.py fill src/translations/units_en.ts my_pairs.tsv
#    Keep every printf conversion ("%1.4g", "%d", "%%") and %1 placeholder of
#    the source; units as SI symbols (Ω, kΩ, µH, nF, kHz). The build compiles
#    the .ts into .qm and embeds them; test translations_complete fails on any
#    unfinished text or changed placeholder.
# 4. Add the folder's tab captions to the English check: tests/ui/english_texts_test.cpp
#    lists the tabs whose every widget text, title, item and tooltip must be
#    free of Cyrillic in English (kTranslatedTabs); add yours when done.
# 5. Pages in resources: an English help page beside the Russian one in
#    src/resources/help/en/NAME.html, a formula page in
#    src/resources/formulas/en/NAME.html (list it in formulas.qrc), a tooltip
#    table in src/resources/help/tooltips/en/ID.txt, a picture with words in
#    src/resources/pictures/en/NAME.svg (list it in the tab's .qrc), a worked
#    example in src/resources/help/examples/en/NAME.qvs (the Russian one's
#    lines, its title and labels translated: a test compares them). The English
#    file is chosen when it exists; otherwise the Russian one shows.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
[ -x "$lupdate" ] || { echo "lupdate not found: run scripts/install-deps.sh" >&2; exit 1; }

if [ $# -gt 0 ]; then folders=("$@"); else
  folders=()
  for d in src/*/; do
    d=$(basename "$d")
    case "$d" in resources|translations|tools) continue ;; esac
    folders+=("$d")
  done
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p src/translations
for folder in "${folders[@]}"; do
  [ -d "src/$folder" ] || { echo "no folder src/$folder" >&2; exit 1; }
  ts="src/translations/${folder}_en.ts"
  "$lupdate" -silent -locations none -no-obsolete -source-language ru -target-language en \
    -tr-function-alias QT_TR_NOOP+=QV_TR -extensions h,cpp "src/$folder" -ts "$work/$folder.ts" \
    2> >(grep -v -e "lacks Q_OBJECT macro" -e "Qualifying with unknown namespace" >&2)
  python3 scripts/ts_tool.py flatten "$work/$folder.ts" "$ts"
  echo "$ts: $(python3 scripts/ts_tool.py untranslated "$ts" | wc -l) untranslated"
done
