#pragma once

#include <QLabel>

namespace zodiquill {

// A label that acts as a link: underlined, a pointing hand, clickable, and
// reachable with Tab and pressed with Enter or Space.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace zodiquill
