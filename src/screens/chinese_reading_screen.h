#pragma once

#include "result_screen.h"
#include "zodiac/current_reading.h"

#include <memory>

namespace Ui {
class ChineseReadingScreen;
}

namespace zodiquill {

// Shows a Chinese reading as it stood when the window was created.
class ChineseReadingScreen : public ResultScreen {
    Q_OBJECT

public:
    explicit ChineseReadingScreen(const CurrentReading &reading, QWidget *parent = nullptr);
    ~ChineseReadingScreen() override;

private:
    std::unique_ptr<Ui::ChineseReadingScreen> ui;
};

} // namespace zodiquill
