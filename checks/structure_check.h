#pragma once
// "1.Корректность данных и структуры": the structure and data check of one
// chosen file of any of the seven kinds.

// The whole operation: file choice, the kind's checker, the summary. 0
// success, 1 failure. Closes the file in every outcome.
int CheckFileStructure();
