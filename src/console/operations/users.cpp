// users.cpp — operations on the system users: the built-in support user.
#include "cleanup/dao_pw.h"
#include "console/operations/operations.h"

namespace mantora::console::operations {

namespace {

// "Inicializar Usuario Brivel": creates the support user again.
void BtnUsuarioSihempre(Inicio& w) { w.group<cleanup::Dao_Pw>().PrimerUsuario(); }

constexpr Operation kOperations[] = {
    {"BtnUsuarioSihempre", BtnUsuarioSihempre},
};

}  // namespace

OperationFile users_operations() { return {Subsystem::Users, kOperations, __FILE__}; }

}  // namespace mantora::console::operations
