#pragma once
// The comparison of two common files held in two tables of the product
// table's layout, both the comparison's own. Both are indexed by code (valid records
// only: a record marked deleted counts as absent), then one merge walk in code
// order gives one line per change and the summary line.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "operation/log.h"
#include "productdb/product_table.h"
#include "textio/op_result.h"

// Where the change lines go: the memo and the result file, or the standard
// output of the command line. False when a line could not be written.
class ChangeSink {
public:
    virtual ~ChangeSink() = default;
    virtual bool Line(const char* text) = 0;
};

struct ComparisonCounts {
    uint32_t added = 0, removed = 0, repriced = 0, changed = 0, unchanged = 0;
    bool AnyChange() const { return added || removed || repriced || changed; }
};

// What a walk found for printing, as slot numbers: the records whose price
// changed (earlier slot, later slot) and the added records (later slot), both
// in code order.
struct RepricingLists {
    std::vector<std::array<uint32_t, 2>> repriced;
    std::vector<uint32_t> added;
};

// One comparison, owned by the operation that makes it: the table of each
// file (about 5 MB each, on the heap), the code index of each, and what the
// last walk found.
class Comparison {
public:
    // Both tables empty. The comparison's own lines (a repeated code, the walk's
    // progress and abort; not the change lines) go to `say`, the log when empty.
    explicit Comparison(LineSink say = {});
    ~Comparison();
    Comparison(const Comparison&) = delete;
    Comparison& operator=(const Comparison&) = delete;

    ProductTable& Earlier() { return *earlier_; }
    const ProductTable& Earlier() const { return *earlier_; }
    ProductTable& Later() { return *later_; }
    const ProductTable& Later() const { return *later_; }

    // Indexes both tables by code. A file in which a code repeats cannot be
    // compared: false after "Код %s повторяется в файле %s. Сравнение
    // невозможно" (the first repeat in file order, with the file's path) and
    // the pointer to the duplicate check.
    bool IndexBoth(const char* earlierPath, const char* laterPath);
    // The earlier table alone, by the same rule, so that a repeat in it is
    // told before the later file is asked for.
    bool IndexEarlier(const char* earlierPath);

    // The merge walk over the indexes of IndexBoth, with the pacing, progress
    // and abort steps of a processing loop per step, the progress bar showing
    // the share of both indexes walked. Every change line and at the end the
    // summary line go to `sink`; Repricing() is filled anew.
    // OpSucceeded done; OpFailed aborted (logged) or a line could not be written.
    OpResult Walk(ChangeSink& sink, ComparisonCounts& counts);

    const RepricingLists& Repricing() const { return repricing_; }

    struct CodeKey;  // a record's place in the code order

private:
    std::unique_ptr<ProductTable> earlier_;
    std::unique_ptr<ProductTable> later_;
    LineSink say_;
    // The valid records of each table, sorted by code, equal codes in file order.
    std::vector<CodeKey> earlierIndex_, laterIndex_;
    RepricingLists repricing_;
};
