#include "engine_base/data/ICommonActivity.h"

#include <algorithm>

#include "engine_base/util/StringUtil.h"

namespace gamelayer {
namespace {

/// Hands each field of the record's kind to `visit`, with its name.
template <class Record, class Visit>
void forEachField(Record& record, Visit visit) {
    visit("getChest", record.getChest);
    visit("lotteryTimes", record.lotteryTimes);
    visit("chestEndTime", record.chestEndTime);
    if (record.type == CommonActivityType::MustLottery) {
        visit("deleteSeq", record.deleteSeq);
        visit("getSeq", record.getSeq);
    } else if (record.type == CommonActivityType::LuckyLottery) {
        visit("lastLotteryTime", record.lastLotteryTime);
        visit("luckyValue", record.luckyValue);
        visit("offReportRecord", record.offReportRecord);
        visit("singleReportRecord", record.singleReportRecord);
        visit("tenReportRecord", record.tenReportRecord);
        visit("luckyLotteryTimes", record.luckyLotteryTimes);
        visit("hadReportTimes", record.hadReportTimes);
    }
}

void take(std::string& field, const Value& value) {
    field = asText(value).value_or(field);
}

void take(bool& field, const Value& value) {
    if (value.is_bool()) field = value.get_bool();
}

template <std::signed_integral Number>
void take(Number& field, const Value& value) {
    field = asInteger<Number>(value).value_or(field);
}

std::vector<int> numbersOf(std::string_view list) {
    std::vector<int> numbers;
    for (const std::string& piece : StringUtil::split(list, ",")) {
        if (const auto number = asInteger(Value(piece))) numbers.push_back(*number);
    }
    return numbers;
}

std::vector<int> withoutFirstZero(std::vector<int> numbers) {
    if (const auto zero = std::ranges::find(numbers, 0); zero != numbers.end()) numbers.erase(zero);
    return numbers;
}

} // namespace

void ActivityRecord::merge(const Value& fields) {
    forEachField(*this, [&](std::string_view name, auto& field) { take(field, member(fields, name)); });
}

Object ActivityRecord::toObject() const {
    Object fields;
    forEachField(*this, [&](std::string_view name, const auto& field) { fields[name] = field; });
    return fields;
}

std::vector<int> ActivityRecord::openedChests() const {
    return numbersOf(getChest);
}

std::vector<int> ActivityRecord::deletedSeqs() const {
    return withoutFirstZero(numbersOf(deleteSeq));
}

std::vector<int> ActivityRecord::wonSeqs() const {
    return withoutFirstZero(numbersOf(getSeq));
}

} // namespace gamelayer
