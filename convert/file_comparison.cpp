#include "convert/file_comparison.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "operation/log.h"
#include "operation/read_progress.h"
#include "operation/record_loop.h"
#include "records/record_texts.h"

// A record's place in the code order: its code's eight bytes as one
// big-endian number (which orders as the bytes compare), and its slot.
struct Comparison::CodeKey {
    uint64_t code;
    uint32_t slot;
    bool operator<(const CodeKey& other) const {
        return code != other.code ? code < other.code : slot < other.slot;
    }
};

using CodeKey = Comparison::CodeKey;

// Each file gets a fixed table of the product table's size, so that neither
// file needs storage that grows with it. A load clears it whole.
Comparison::Comparison(LineSink say)
    : earlier_(new ProductTable), later_(new ProductTable()), say_(std::move(say)) {
    earlier_->count = 0;
}
Comparison::~Comparison() = default;

// ---- Indexing ----------------------------------------------------------------------
static uint64_t CodeOrder(const char* line) {
    static_assert(CodeField.width == sizeof(uint64_t));
    uint64_t bytes;
    std::memcpy(&bytes, line + CodeField.offset, sizeof bytes);
    return __builtin_bswap64(bytes);  // the first byte the most significant
}

static void IndexByCode(const ProductTable& table, std::vector<CodeKey>& index) {
    index.clear();
    index.reserve(table.count);
    for (uint32_t slot = 0; slot < table.count; ++slot)
        if (table.slots[slot][StatusField.offset] == StatusValid)
            index.push_back({CodeOrder(table.slots[slot]), slot});
    std::sort(index.begin(), index.end());
}

// The first record in file order whose code an earlier record has; false
// when every code occurs once.
static bool FirstRepeat(const std::vector<CodeKey>& index, uint32_t& slot) {
    bool found = false;
    for (size_t i = 1; i < index.size(); ++i) {
        if (index[i - 1].code != index[i].code) continue;
        // Within equal codes the slots ascend, so index[i] is a repeat and
        // the one right after the group's first is its earliest.
        if (!found || index[i].slot < slot) slot = index[i].slot;
        found = true;
    }
    return found;
}

static bool RefuseRepeats(const ProductTable& table, const std::vector<CodeKey>& index, const char* path,
                          const LineSink& say) {
    uint32_t slot = 0;
    if (!FirstRepeat(index, slot)) return false;
    SayLinef(say, "Код %s повторяется в файле %s. Сравнение невозможно",
             ShownRecordTexts(table.slots[slot]).code.c_str(), path);
    SayLine(say, "Все повторы кодов покажет проверка \"2.Дублированность кодов\"");
    return true;
}

bool Comparison::IndexEarlier(const char* earlierPath) {
    IndexByCode(*earlier_, earlierIndex_);
    return !RefuseRepeats(*earlier_, earlierIndex_, earlierPath, say_);
}

bool Comparison::IndexBoth(const char* earlierPath, const char* laterPath) {
    if (!IndexEarlier(earlierPath)) return false;
    IndexByCode(*later_, laterIndex_);
    return !RefuseRepeats(*later_, laterIndex_, laterPath, say_);
}

// ---- The walk ----------------------------------------------------------------------
static int CodeOrderOf(const CodeKey& earlier, const CodeKey& later) {
    return earlier.code < later.code ? -1 : earlier.code > later.code ? 1 : 0;
}

static bool SameField(const char* earlier, const char* later, FieldSpan field) {
    return std::memcmp(earlier + field.offset, later + field.offset, field.width) == 0;
}

// The Russian names of the changed fields other than the price, comma
// separated; empty when nothing else changed.
static void ChangedFieldNames(const char* earlier, const char* later, char* names, size_t size) {
    struct Named {
        FieldSpan field;
        const char* name;
    };
    static constexpr Named fields[] = {{NameField, "наименование"},
                                       {BarcodeField, "штрих-код"},
                                       {DeptField, "отдел"},
                                       {TaxesField, "налоги"}};
    names[0] = '\0';
    for (const Named& f : fields) {
        if (SameField(earlier, later, f.field)) continue;
        const size_t used = std::strlen(names);
        std::snprintf(names + used, size - used, "%s%s", used ? ", " : "", f.name);
    }
}

namespace {

// One step of the walk: the line it gives (if any) and what it counts.
struct WalkStep {
    ChangeSink& sink;
    ComparisonCounts& counts;
    RepricingLists& repricing;
    char line[256];

    bool Added(const char* later, uint32_t slot) {
        const RecordTexts t = ShownRecordTexts(later);
        std::snprintf(line, sizeof line, "Добавлен: код %s, %s, цена %s", t.code.c_str(), t.name.c_str(),
                      t.price.c_str());
        repricing.added.push_back(slot);
        ++counts.added;
        return sink.Line(line);
    }

    bool Removed(const char* earlier) {
        const RecordTexts t = ShownRecordTexts(earlier);
        std::snprintf(line, sizeof line, "Удален: код %s, %s", t.code.c_str(), t.name.c_str());
        ++counts.removed;
        return sink.Line(line);
    }

    // A record in both files: its price change alone, whatever else changed,
    // or the other changed fields.
    bool Matched(const char* earlier, const char* later, uint32_t earlierSlot, uint32_t laterSlot) {
        if (!SameField(earlier, later, PriceField)) {
            const RecordTexts t = ShownRecordTexts(later);
            std::snprintf(line, sizeof line, "Цена: код %s, %s: %s -> %s", t.code.c_str(), t.name.c_str(),
                          ShownRecordTexts(earlier).price.c_str(), t.price.c_str());
            repricing.repriced.push_back({earlierSlot, laterSlot});
            ++counts.repriced;
            return sink.Line(line);
        }
        char names[64];
        ChangedFieldNames(earlier, later, names, sizeof names);
        if (names[0] == '\0') {
            ++counts.unchanged;
            return true;
        }
        const RecordTexts t = ShownRecordTexts(later);
        std::snprintf(line, sizeof line, "Изменен: код %s, %s: %s", t.code.c_str(), t.name.c_str(), names);
        ++counts.changed;
        return sink.Line(line);
    }
};

}  // namespace

OpResult Comparison::Walk(ChangeSink& sink, ComparisonCounts& counts) {
    counts = {};
    repricing_.repriced.clear();
    repricing_.added.clear();
    WalkStep walk{sink, counts, repricing_, {}};
    RecordLoopSteps loop(LoopVariant::Processing);
    loop.say = say_;
    const size_t earlierCount = earlierIndex_.size(), laterCount = laterIndex_.size();
    size_t i = 0, j = 0;
    for (uint32_t step = 1; i < earlierCount || j < laterCount; ++step) {
        ShowStepProgress(i + j, uint64_t{earlierCount} + laterCount);
        if (!loop.BeforeLine(step)) return OpFailed;
        const uint32_t earlierSlot = i < earlierCount ? earlierIndex_[i].slot : 0;
        const uint32_t laterSlot = j < laterCount ? laterIndex_[j].slot : 0;
        // Past the end of one index, the rest of the other is all removed or added.
        const int order = i == earlierCount ? 1
                          : j == laterCount ? -1
                                            : CodeOrderOf(earlierIndex_[i], laterIndex_[j]);
        bool written;
        if (order < 0) {
            written = walk.Removed(earlier_->slots[earlierSlot]);
            ++i;
        } else if (order > 0) {
            written = walk.Added(later_->slots[laterSlot], laterSlot);
            ++j;
        } else {
            written = walk.Matched(earlier_->slots[earlierSlot], later_->slots[laterSlot],
                                   earlierSlot, laterSlot);
            ++i;
            ++j;
        }
        if (!written) return OpFailed;
    }
    std::snprintf(walk.line, sizeof walk.line,
                  "Добавлено: %u, удалено: %u, изменена цена: %u, изменено прочее: %u, без изменений: %u",
                  counts.added, counts.removed, counts.repriced, counts.changed, counts.unchanged);
    ShowStepProgress(1, 1);
    return sink.Line(walk.line) ? OpSucceeded : OpFailed;
}
