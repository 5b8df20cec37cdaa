// dao_program.cpp — the attendance of employees (PROGRAM).
#include "cleanup/dao_program.h"

#include "data/table_clear.h"

namespace mantora::cleanup {

using data::keep_first_row;

void DAO_Program::limpiarTabla() { keep_first_row(dao_, "SELECT * FROM PROGRAM", "PROGRAM"); }

}  // namespace mantora::cleanup
