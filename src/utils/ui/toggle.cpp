/*
 * Builds switches that act on taps. A toggle flips its own picture and then reports its new state;
 * a choice list stacks toggles and answers such a report by setting all rows again, so that the
 * tapped one stays lit. A drop-down shows the chosen text on a button and builds a fresh choice
 * list at each opening. Setting a toggle or a list from code calls no callback.
 */
#include "utils/ui/toggle.h"

#include "utils/ui/panels.h"

namespace varnholt::ui {

namespace {

class DropDown : public Group {
public:
    DropDown(Display& display, const Kit& kit, DropDownOptions given)
        : Group(display), kit(kit), options(std::move(given)) {
        setPosition(options.position);
        const auto button = addRect({}, rowSize, _uiColour4, cornerRadius);
        kit.getImage(*this, "dropdownarrow", {rowSize.x / 2 - 26, 0}, Vec2{30, 15});
        // `at` throws when `choices` is empty or `chosen` lies past the end, so a drop-down needs
        // at least one choice.
        label =
            kit.addLabel(*this, {16 - rowSize.x / 2, 0}, options.choices.at(options.chosen).text,
                         14, _uiColour1, {.width = rowSize.x - 64, .align = Align::Left});
        whenTapped(*button, [this] { open(); });
    }

private:
    static constexpr Vec2 rowSize{220, 39};
    static constexpr double cornerRadius = 15;

    void open() {
        toFront();
        list.remove();
        list = addGroup();
        // With `letsTouchesThrough` the list closes as soon as a touch begins, and the false
        // result leaves that touch to what lies below. Otherwise it waits until the touch is over
        // and returns true.
        const auto lock = createScreenLock(*list, 0, [this](const TouchEvent& event) {
            if (options.letsTouchesThrough ? event.phase == TouchPhase::Began : event.isOver()) {
                list->to({.time = 50ms, .alpha = 0, .removeAtEnd = true});
                closed();
            }
            return !options.letsTouchesThrough;
        });
        if (options.letsTouchesThrough)
            lock->onTap(nullptr);

        // Three choices give a height of 117 and a centre at 39, so the panel runs from -19.5 to
        // 97.5 and its first row covers the button.
        const double height = rowSize.y * static_cast<double>(options.choices.size());
        list->addRect({0, (height - rowSize.y) / 2}, {rowSize.x, height}, _uiFill, cornerRadius)
            ->swallowTouches();
        newChoiceList(kit, *list,
                      {.choices = options.choices,
                       .chosen = options.chosen,
                       .row = {.position = {27 - rowSize.x / 2, 0},
                               .width = rowSize.x - 20,
                               .switchSize = {34, 30},
                               .colour = _uiColour3},
                       .step = {0, rowSize.y},
                       .onChoose = [this](std::size_t index) { choose(index); }});
        list->alpha = 0;
        list->to({.time = 100ms, .alpha = 1});
        isOpen = true;
        if (options.onOpen)
            options.onOpen();
    }

    // `onClose` runs first, while `options.chosen` still holds the old index. `onChoose` comes
    // last, when the button already shows the new text.
    void choose(std::size_t index) {
        list.remove();
        closed();
        options.chosen = index;
        label->setText(options.choices[index].text);
        if (options.onChoose)
            options.onChoose(index);
    }

    // However often this is reached, the exchange lets `onClose` run once per opening.
    void closed() {
        if (std::exchange(isOpen, false) && options.onClose)
            options.onClose();
    }

    void dispose() override {
        options = {};
        Group::dispose();
    }

    const Kit& kit;
    DropDownOptions options;
    Handle<Text> label;
    Handle<Group> list;
    bool isOpen = false;
};

}  // namespace

Toggle::Toggle(Display& display, const Kit& kit, ToggleOptions options)
    : Group(display), kit(kit), frames(options.frames) {
    constexpr double gap = 10;
    constexpr double iconSide = 26;
    setPosition(options.position);
    const double left = -options.switchSize.x / 2;
    addTouchArea(*this, {left + options.width / 2, 0}, {options.width, options.height});
    picture = addImage(PicturePtr(), {}, options.switchSize);
    set(options.isOn);

    // With the default sizes the tap area runs from -20 to 220. The text starts at 30 and may be
    // 190 wide; an icon moves it to 61 and leaves 159, so it ends at 220 either way.
    double textX = -left + gap;
    if (!options.icon.empty()) {
        kit.getImage(*this, options.icon, {textX + iconSide / 2, 0}, Vec2{iconSide, iconSide});
        textX += iconSide + gap / 2;
    }
    if (!options.text.empty())
        kit.addLabel(*this, {textX, 0}, std::move(options.text), options.fontSize, options.colour,
                     {.width = left + options.width - textX, .align = Align::Left});

    whenTapped(*this, [this, onChange = std::move(options.onChange)] {
        set(!on);
        if (onChange)
            onChange(on);
    });
}

void Toggle::set(bool isOn) {
    on = isOn;
    picture->picture =
        frames ? frames->frame(on ? 1 : 2) : kit.assetsManager.getPicture(on ? "on" : "off");
}

ChoiceList::ChoiceList(Display& display, const Kit& kit, const ChoiceListOptions& options)
    : Group(display) {
    ToggleOptions row = options.row;
    for (const Choice& choice : options.choices) {
        row.text = choice.text;
        row.icon = choice.icon;
        // `rows.size()` is read before the push, so it is this row's own index. The tapped toggle
        // has already flipped itself, and `choose` turns a chosen row that went off back on.
        row.onChange = [this, index = rows.size(), onChoose = options.onChoose](bool) {
            choose(index);
            if (onChoose)
                onChoose(index);
        };
        rows.push_back(newToggle(kit, *this, row));
        row.position = row.position + options.step;
    }
    choose(options.chosen);
}

void ChoiceList::choose(std::size_t index) {
    current = index;
    for (std::size_t row = 0; row < rows.size(); ++row)
        rows[row]->set(row == index);
}

Handle<Toggle> newToggle(const Kit& kit, Group& parent, ToggleOptions options) {
    return parent.add<Toggle>(kit, std::move(options));
}

Handle<ChoiceList> newChoiceList(const Kit& kit, Group& parent, const ChoiceListOptions& options) {
    return parent.add<ChoiceList>(kit, options);
}

Handle<Group> newDropDown(const Kit& kit, Group& parent, DropDownOptions options) {
    return parent.add<DropDown>(kit, std::move(options));
}

}  // namespace varnholt::ui
