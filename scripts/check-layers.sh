#!/bin/bash
# Layers only look down. The build cannot tell: every folder of quillet_core
# is on the include path and includes name headers by base name. So a header
# belongs to the folder that holds it (a generated ui_X.h to the folder
# holding X.ui), and this script resolves each #include "..." that way.
#
#   scripts/check-layers.sh [source root]
#
# Prints each rule and the lines that break it; exits 1 when any does.
set -u
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" || exit 2

ROOTS=(platform forms db models app returndoc filing printing ui)
for root in "${ROOTS[@]}"; do
    [ -d "$root" ] || { echo "check-layers: no folder $root/ in $(pwd)" >&2; exit 2; }
done

# "base name<TAB>top folder or ui subfolder" for every header and form.
owners=$(mktemp)
trap 'rm -f "$owners"' EXIT
find "${ROOTS[@]}" \( -name '*.h' -o -name '*.ui' \) -printf '%f\t%h\n' |
    awk -F'\t' '{ name = $1; if (name ~ /\.ui$/) name = "ui_" substr(name, 1, length(name) - 3) ".h";
                  split($2, dir, "/"); print name "\t" dir[1] }' | sort -u >"$owners"

sources() { find "$@" \( -name '*.cpp' -o -name '*.h' \) | sort; }

# Lines of the given files that include a header held by one of the
# space-separated folders in $1.
includes_from() {
    local folders=$1; shift
    [ $# -gt 0 ] || return 0
    grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$@" |
        awk -F'\t' -v folders="$folders" -v owners="$owners" '
            BEGIN { n = split(folders, f, " "); for (i = 1; i <= n; ++i) banned[f[i]] = 1
                    while ((getline line < owners) > 0) { split(line, o, "\t"); if (o[2] in banned) held[o[1]] = o[2] } }
            { inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*$/, "", inc); sub(/^.*\//, "", inc)
              if (inc in held) print $0 "   (" held[inc] "/)" }'
}

bad=0
rule() { # $1 = title, stdin = offending lines; not in a pipe, so bad sticks
    local out
    out=$(cat)
    echo "== $1"
    if [ -n "$out" ]; then
        printf '%s\n' "$out" | sed 's/^/   /'
        bad=1
    else
        echo "   none"
    fi
}

rule "platform/ forms/ db/ models/ returndoc/ filing/ include nothing from ui/" \
    < <(includes_from "ui" $(sources platform forms db models returndoc filing))

rule "app/ includes nothing from ui/ but in the composition root (app/QuilletMain.cpp, app/main.cpp)" \
    < <(includes_from "ui" $(sources app | grep -vxE 'app/(QuilletMain|main)\.cpp'))

rule "returndoc/ includes nothing from filing/" \
    < <(includes_from "filing" $(sources returndoc))

rule "platform/ includes nothing from forms/ app/ db/ models/ returndoc/ filing/ printing/ ui/" \
    < <(includes_from "forms app db models returndoc filing printing ui" $(sources platform))

rule "printing/ includes nothing from ui/" \
    < <(includes_from "ui" $(sources printing))

rule "docs/ holds documents and pictures, no code" < <(
    find docs -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' -o -name 'CMakeLists.txt' \) | sed 's/$/: code/'
)

# The widget classes: Qt's, and every class of the tree that derives from one,
# to any depth.
widget_classes() {
    local known='QWidget QDialog QMainWindow QWizard QWizardPage QFrame QAbstractButton QPushButton QLabel
                 QLineEdit QTextEdit QPlainTextEdit QComboBox QCheckBox QRadioButton QGroupBox QTabWidget
                 QScrollArea QAbstractScrollArea QTreeView QListView QTableView QTreeWidget QListWidget
                 QTableWidget QMenu QMenuBar QToolBar QStatusBar QMessageBox QFileDialog QProgressDialog
                 QStackedWidget QSplitter QDockWidget QMdiArea QSpinBox QDoubleSpinBox QDateEdit QToolButton'
    local bases
    bases=$(grep -rhoE '^[[:space:]]*(class|struct)[[:space:]]+([A-Z_]+_EXPORT[[:space:]]+)?[A-Za-z_][A-Za-z_0-9]*([[:space:]]+final)?[[:space:]]*:[^{;]*' \
                --include='*.h' --include='*.cpp' "${ROOTS[@]}" |
            sed -E 's/^[[:space:]]*(class|struct)[[:space:]]+([A-Z_]+_EXPORT[[:space:]]+)?([A-Za-z_0-9]+)([[:space:]]+final)?[[:space:]]*:/\3 /;
                    s/\b(public|protected|private|virtual)\b//g; s/<[^>]*>//g; s/,/ /g; s/[[:space:]]+/ /g')
    printf '%s\n' "$bases" | awk -v known="$known" '
        BEGIN { n = split(known, k, /[[:space:]]+/); for (i = 1; i <= n; ++i) if (k[i] != "") w[k[i]] = 1 }
        { line[NR] = $0 }
        END { do { grew = 0
                   for (r = 1; r <= NR; ++r) { m = split(line[r], p, " ")
                       if (p[1] in w) continue
                       for (i = 2; i <= m; ++i) if (p[i] in w) { w[p[1]] = 1; grew = 1; break } } } while (grew)
              for (c in w) print c }'
}

rule "filing/ and printing/ have no widget class and no .ui file" < <(
    find filing printing -name '*.ui' | sed 's/$/: a form file/'
    widgets=$(widget_classes | sort -u | paste -sd'|')
    grep -HnE "^[[:space:]]*(class|struct)[[:space:]]+([A-Z_]+_EXPORT[[:space:]]+)?[A-Za-z_0-9]+([[:space:]]+final)?[[:space:]]*:[^{;]*\\b($widgets)\\b" \
        $(sources filing printing)
)

exit $bad
