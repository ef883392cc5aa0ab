#pragma once
// The modal text window "Данные" (dialog 243): one block of text in a
// scrollable read-only field, and "OK". The text's lines end in CR LF.

#include <QDialog>
#include <string>

class QPlainTextEdit;

namespace qv::views {

namespace text_window {
constexpr int kText = 1577;
constexpr int kOk = 1;
constexpr int kCancel = 2;
}  // namespace text_window

class TextWindow : public QDialog {
    Q_OBJECT
public:
    explicit TextWindow(const std::string& text, QWidget* parent = nullptr);

    const std::string& text() const { return text_; }
    QPlainTextEdit* field() const { return field_; }

private:
    std::string text_;
    QPlainTextEdit* field_;
};

}  // namespace qv::views
