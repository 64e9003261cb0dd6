// Operations not built yet: each reports failure.
#include "app/operations.h"

int CheckFileStructure() { return 1; }
int CheckDuplicateCodes() { return 1; }
int CheckDuplicateBarcodes() { return 1; }
int CheckDeletedRecords() { return 1; }
int WriteTextReport() { return 1; }
int SplitCommonFile() { return 1; }
int MergePartialFiles() { return 1; }
int ImportSprFile() { return 1; }
