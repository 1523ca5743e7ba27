#pragma once

// The right title window: "RA?!" sliding in from the right towards the
// middle of the screen, with the second half of the credit line.

#include <QWidget>

class QLabel;

namespace kivra {

class RA : public QWidget {
    Q_OBJECT
public:
    // Starts at the right edge of a stretch of 12000 twips centred on a screen
    // that wide.
    explicit RA(float screenWidthTwips);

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
