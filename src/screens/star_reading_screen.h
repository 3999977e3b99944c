#pragma once

#include "result_screen.h"
#include "zodiac/current_reading.h"

#include <memory>

namespace Ui {
class StarReadingScreen;
}

namespace zodiquill {

// Shows a star-sign reading, with the sign's picture, as it stood when the
// window was created.
class StarReadingScreen : public ResultScreen {
    Q_OBJECT

public:
    explicit StarReadingScreen(const CurrentReading &reading, QWidget *parent = nullptr);
    ~StarReadingScreen() override;

    // The resource path of the sign's picture.
    static QString starSignPicture(StarSign sign);

private:
    std::unique_ptr<Ui::StarReadingScreen> ui;
};

} // namespace zodiquill
