#pragma once

// The right title window: "RA?!" sliding in from the right edge of the
// screen, with the second half of the credit line.

#include <QWidget>

class QLabel;

namespace kivra {

class RA : public QWidget {
    Q_OBJECT
public:
    RA();

    // Left in twips, kept exactly as last set.
    float Left() const { return left; }
    void SetLeft(float twips);
    float Width() const;

    QLabel* Label1;
    QLabel* Label2; // the credit "AVO", hidden until the finale

private:
    float left;
};

} // namespace kivra
