// Operating-system services the game asks for: the local date, opening a web address,
// quitting. Headless runs record instead of acting.
#pragma once

#include <string>
#include <vector>

namespace lf {

struct LocalDate {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

class Os {
public:
    virtual ~Os() = default;
    virtual LocalDate now() const;
    virtual void openUrl(const std::string& url);
    virtual void quit() { quitRequested = true; }
    bool quitRequested = false;
    std::vector<std::string> openedUrls;  // what openUrl was asked for, in order
};

// For tests: a fixed clock that the test moves.
class FixedDateOs : public Os {
public:
    LocalDate date;
    LocalDate now() const override { return date; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
};

}  // namespace lf
