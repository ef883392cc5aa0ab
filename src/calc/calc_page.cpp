#include "calc/calc_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "calc/calc_ids.h"
#include "ui/page_widgets.h"

namespace qv::calc {

namespace {

using namespace calc_ids;
using qv::ui::named;

// A calculator key: as narrow as its caption allows, so that the keypad stays
// compact at any font size (the style's push-button width is meant for dialog
// buttons such as "Cancel"). The height is the style's own.
class Key : public QPushButton {
public:
    explicit Key(const QString& caption) : QPushButton(caption) {
        setAutoDefault(false);  // Return in a register field must not press a key
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }

    QSize sizeHint() const override {
        const QFontMetrics fm = fontMetrics();
        const int height = QPushButton::sizeHint().height();
        int content = text().isEmpty() ? iconSize().width() : fm.horizontalAdvance(text());
        int width = std::max(content + fm.horizontalAdvance(QStringLiteral("MM")), height * 5 / 4);
        return {width, height};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// The register fields take at most 64 typed characters, but the keys may make
// a text longer (the model then refuses it when it reads the fields). A
// maximum length would cut such a text as soon as it is shown, so the limit is
// a validator: typing that would go beyond it is refused, while a text set by
// the program is kept whole.
constexpr int kRegisterTypingLimit = 64;

class TypingLimit : public QValidator {
public:
    TypingLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    State validate(QString& input, int&) const override {
        return input.size() > limit_ ? Invalid : Acceptable;
    }

private:
    int limit_;
};

// Collects the focusable widgets in reading order, for the Tab order.
class Builder {
public:
    Key* key(int id, const char* caption) { return add(named(new Key(QString::fromUtf8(caption)), id)); }
    QCheckBox* check(int id, const char* caption) { return add(qv::ui::makeCheck(id, caption)); }
    QRadioButton* radio(int id, const char* caption, QButtonGroup* group) {
        return add(qv::ui::makeRadio(id, caption, group));
    }
    template <class W>
    W* add(W* widget) {
        return order_(widget);
    }
    void applyTabOrder() const { order_.apply(); }

private:
    qv::ui::TabOrder order_;
};

QGridLayout* tightGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    return grid;
}

// The register fields, the result on top as on a stack calculator: Z, Y, X.
QGridLayout* registersSection(Builder& b) {
    auto* registers = new QGridLayout;
    const struct {
        int id;
        const char* label;
    } registerRows[] = {{kEditZ, "Z\n(result)"}, {kEditY, "Y\n(oper2)"}, {kEditX, "X\n(oper1)"}};
    for (int row = 0; row < 3; ++row) {
        auto* edit = b.add(named(new QLineEdit, registerRows[row].id));
        edit->setValidator(new TypingLimit(kRegisterTypingLimit, edit));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont font = edit->font();
        font.setPointSizeF(font.pointSizeF() * 1.25);
        edit->setFont(font);
        auto* label = new QLabel(QString::fromUtf8(registerRows[row].label));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(edit);
        registers->addWidget(label, row, 0);
        registers->addWidget(edit, row, 1);
    }
    registers->setColumnStretch(1, 1);
    return registers;
}

// Keypad: editing keys on top, the hexadecimal digits above the decimal
// ones, the arithmetic keys in the fourth column, the register moves and
// the history keys in the fifth. One grid of equally wide columns.
QGridLayout* keypadSection(Builder& b) {
    auto* keypad = tightGrid();
    std::vector<Key*> keypadKeys;
    auto place = [&](Key* key, int row, int col, int span = 1) {
        keypad->addWidget(key, row, col, 1, span);
        if (span == 1) keypadKeys.push_back(key);
        return key;
    };
    const int digitRows[5][3] = {{13, 14, 15}, {10, 11, 12}, {7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
    const struct {
        int id;
        const char* caption;
    } fourthColumn[5] = {{kDiv, "Y / X"}, {kMul, "Y * X"}, {kSub, "Y - X"}, {kAdd, "Y + X"}, {kPi, "PI"}},
      sideColumn[7] = {{kXtoY, "X->Y"}, {kXswapY, "X<->Y"}, {kXswapZ, "X<->Z"}, {kZtoX, "Z->X"},
                       {kZtoY, "Z->Y"}, {kUndo, "Undo"},    {kRedo, "Redo"}};
    static const char* const digitCaptions[kDigitCount] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                                           "8", "9", "A", "B", "C", "D", "E", "F"};
    Key* exp = nullptr;
    Key* clearAll = nullptr;
    for (int row = 0; row < 7; ++row) {
        if (row == 0) {
            place(b.key(kBkSpc, "BkSpc"), 0, 0);
            place(b.key(kClearX, "Clear X"), 0, 1);
            clearAll = place(b.key(kClearAll, "Clear All"), 0, 2, 2);
        } else if (row <= 5) {
            for (int col = 0; col < 3; ++col) {
                int d = digitRows[row - 1][col];
                place(b.key(digitKeyId(d), digitCaptions[d]), row, col);
            }
            place(b.key(fourthColumn[row - 1].id, fourthColumn[row - 1].caption), row, 3);
        } else {
            place(b.key(digitKeyId(0), "0"), row, 0);
            place(b.key(kPoint, ","), row, 1);
            place(b.key(kSign, "+/-"), row, 2);
            exp = place(b.key(kExp, "Exp"), row, 3);
        }
        place(b.key(sideColumn[row].id, sideColumn[row].caption), row, 4);
    }
    // The "Exp" key shows a picture of the word (twice as wide as high) instead of its caption.
    exp->setToolTip(QStringLiteral("Exp"));
    const int h = exp->fontMetrics().height() * 6 / 5;
    exp->setIconSize(QSize(2 * h, h));
    // Every key of the grid as wide as the widest and two text lines high, so
    // that the keypad is about as tall as the groups beside it; "Clear All"
    // spans two columns. The keys keep this size in a larger window.
    QSize keySize(0, 2 * exp->fontMetrics().height());
    for (Key* key : keypadKeys) keySize = keySize.expandedTo(key->sizeHint());
    for (Key* key : keypadKeys) key->setFixedSize(keySize);
    clearAll->setFixedSize(2 * keySize.width() + keypad->horizontalSpacing(), keySize.height());
    return keypad;
}

// Functions: reciprocal, factorial, logarithms and powers with their inverses.
QGridLayout* functionsSection(Builder& b) {
    auto* func = tightGrid();
    func->addWidget(b.key(kRecip, "1/ X"), 0, 0);
    func->addWidget(b.key(kFact, "X !"), 0, 1);
    func->addWidget(b.key(kLn, "Ln"), 1, 0);
    func->addWidget(b.key(kLog, "Log"), 1, 1);
    func->addWidget(b.key(kSquare, "X^2"), 2, 0);
    func->addWidget(b.key(kCube, "X^3"), 2, 1);
    func->addWidget(b.key(kPow, "X^Y"), 3, 0);
    func->addWidget(b.check(kInvFun, "InvFun"), 3, 1);
    return func;
}

// Trigonometry: the angle unit, the hyperbolic variant and the three functions.
QGridLayout* trigonometrySection(Builder& b, QWidget* page) {
    auto* angleGroup = new QButtonGroup(page);
    auto* trigon = tightGrid();
    trigon->addWidget(b.radio(kRad, "RAD", angleGroup), 0, 0);
    trigon->addWidget(b.radio(kGrad, "Grad", angleGroup), 0, 1);
    trigon->addWidget(b.check(kHyp, "Hyp"), 0, 2);
    trigon->addWidget(b.key(kSin, "Sin"), 1, 0);
    trigon->addWidget(b.key(kCos, "Cos"), 1, 1);
    trigon->addWidget(b.key(kTan, "Tan"), 1, 2);
    return trigon;
}

// Memory: m0 directly, any cell through the digit key that follows.
QGridLayout* memorySection(Builder& b) {
    auto* memory = tightGrid();
    memory->addWidget(b.key(kXtoM0, "X->m0"), 0, 0);
    memory->addWidget(b.key(kM0toX, "m0->X"), 0, 1);
    memory->addWidget(b.key(kM0Add, "m0 += X"), 1, 0);
    memory->addWidget(b.key(kM0Sub, "m0 -= X"), 1, 1);
    memory->addWidget(b.key(kXtoM, "X->m_"), 2, 0);
    memory->addWidget(b.key(kMtoX, "m_->X"), 2, 1);
    memory->addWidget(b.key(kMswapX, "m_<->X"), 3, 0);
    memory->addWidget(b.key(kClearM, "Clear M_"), 3, 1);
    return memory;
}

// Radix of the registers.
QGridLayout* radixSection(Builder& b, QWidget* page) {
    auto* radixGroup = new QButtonGroup(page);
    auto* radix = tightGrid();
    radix->addWidget(b.radio(kHex, "HEX", radixGroup), 0, 0);
    radix->addWidget(b.radio(kDec, "DEC", radixGroup), 0, 1);
    radix->addWidget(b.radio(kOct, "OCT", radixGroup), 1, 0);
    radix->addWidget(b.radio(kBin, "BIN", radixGroup), 1, 1);
    return radix;
}

// Options and the precision of decimal output.
QGridLayout* optionsSection(Builder& b) {
    auto* options = tightGrid();
    options->addWidget(b.check(kZreg, "Zreg"), 0, 0);
    options->addWidget(b.check(kAutoClrX, "AutoClrX"), 1, 0);
    options->addWidget(b.check(kAutoZY, "AutoZ->Y"), 2, 0);
    auto* precisionLabel = new QLabel(QStringLiteral("Precision(dig)"));
    auto* precision = b.add(named(new QComboBox, kPrecision));
    for (int digits = 1; digits <= 16; ++digits) precision->addItem(QString::number(digits));
    precision->setMaxVisibleItems(16);
    precisionLabel->setBuddy(precision);
    options->addWidget(precisionLabel, 3, 0);
    options->addWidget(precision, 4, 0);
    return options;
}

// The memory cells. The number column is 20 pixels wide, or as wide as the
// font needs to show "15" in full.
QVBoxLayout* memoryListSection(Builder& b, QTreeWidget*& list) {
    auto* memoryLabel = new QLabel(QStringLiteral("Memory Data"));
    list = b.add(named(new QTreeWidget, kMemoryList));
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("N"), QStringLiteral("Data")});
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    QHeaderView* header = list->header();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setStretchLastSection(true);
    const int numberWidth = std::max(20, list->fontMetrics().horizontalAdvance(QStringLiteral(" 15")) + 12);
    const int dataWidth = std::max(100, list->fontMetrics().horizontalAdvance(QStringLiteral("-0.000000000000000")) + 12);
    header->setMinimumSectionSize(std::min(numberWidth, 20));
    header->resizeSection(0, numberWidth);
    header->resizeSection(1, dataWidth);
    list->setMinimumWidth(numberWidth + dataWidth + 2 * list->frameWidth() +
                          list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    memoryLabel->setBuddy(list);

    auto* listColumn = new QVBoxLayout;
    listColumn->setSpacing(2);
    listColumn->addWidget(memoryLabel);
    listColumn->addWidget(list, 1);
    return listColumn;
}

}  // namespace

CalcPage::CalcPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialogResource, QString::fromUtf8(kCaption), hosts, parent), model_(host(), store_) {
    Builder b;
    QGridLayout* registers = registersSection(b);
    QGridLayout* keypad = keypadSection(b);
    QGridLayout* func = functionsSection(b);
    QGridLayout* trigon = trigonometrySection(b, this);
    QGridLayout* memory = memorySection(b);
    QGridLayout* radix = radixSection(b, this);
    QGridLayout* options = optionsSection(b);
    Key* saveState = b.key(kSaveState, "SaveState");
    QTreeWidget* list = nullptr;
    QVBoxLayout* listColumn = memoryListSection(b, list);

    // Page: the registers across the top, below them the keypad, the register
    // moves and the groups in columns; the memory list at the right, full height.
    auto* columns = new QHBoxLayout;
    columns->addLayout(keypad);
    columns->setAlignment(keypad, Qt::AlignLeft | Qt::AlignTop);
    auto* functions = new QVBoxLayout;
    functions->addWidget(qv::ui::makeGroup("Func", func));
    functions->addWidget(qv::ui::makeGroup("Trigon", trigon));
    functions->addStretch(1);
    columns->addLayout(functions, 3);
    auto* memoryAndRadix = new QVBoxLayout;
    memoryAndRadix->addWidget(qv::ui::makeGroup("Memory Oper", memory));
    memoryAndRadix->addWidget(qv::ui::makeGroup("Radix", radix));
    memoryAndRadix->addStretch(1);
    columns->addLayout(memoryAndRadix, 3);
    auto* optionsAndState = new QVBoxLayout;
    optionsAndState->addWidget(qv::ui::makeGroup("Options", options));
    optionsAndState->addWidget(saveState);
    optionsAndState->addStretch(1);
    columns->addLayout(optionsAndState, 2);

    auto* page = new QGridLayout(this);
    page->addLayout(registers, 0, 0);
    page->addLayout(columns, 1, 0);
    page->addLayout(listColumn, 0, 1, 2, 1);
    page->setColumnStretch(0, 1);
    page->setRowStretch(1, 1);

    b.applyTabOrder();
    bind(model_);

    // The list's focus mark starts on row 0 while no row is selected.
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
}

}  // namespace qv::calc
