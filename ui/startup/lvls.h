#pragma once

// The level window: three levels to choose from and "OK...". It decides
// nothing itself; OK hands over to the module's ApplyLevel.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace kivra {

class lvls : public QWidget {
    Q_OBJECT
public:
    explicit lvls(std::function<void()> applyLevel);

    // The level of the first selected option (1 to 3), or 0 when none is.
    int SelectedLevel() const;

    // The one way the window closes: ApplyLevel, once a level is applied.
    void CloseAfterApply();

    QLabel* Image1;
    QLabel* Label1;
    QRadioButton* Option1;
    QLabel* Label2;
    QRadioButton* Option2;
    QLabel* Label3;
    QRadioButton* Option3;
    QLabel* Label4;
    QPushButton* Command1;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QRadioButton* MakeOption(const char* name, const QString& caption, const QRect& place);

    bool opened = false;
    bool closeAllowed = false;
};

} // namespace kivra
