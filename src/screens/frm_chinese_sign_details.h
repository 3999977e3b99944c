#pragma once

#include "result_screen.h"
#include "zodiac/current_reading.h"

#include <memory>

namespace Ui {
class FrmChineseSignDetails;
}

namespace zodiquill {

// Shows a Chinese reading as it stood when the window was created.
class FrmChineseSignDetails : public ResultScreen {
    Q_OBJECT

public:
    explicit FrmChineseSignDetails(const CurrentReading &reading, QWidget *parent = nullptr);
    ~FrmChineseSignDetails() override;

private:
    std::unique_ptr<Ui::FrmChineseSignDetails> ui;
};

} // namespace zodiquill
