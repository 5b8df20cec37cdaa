// page_layout.cpp — the arrangement of the six pages (see page_layout.h).
//
// Related operations share a box: the working-day values, the clean-up
// buttons, the database file, the summary rebuild, the ledger, inventory,
// schema and accounting operations, the queue and the uploads. The name
// "-" ends a row early: the button after it does not join the field before.
#include "console/qt/page_layout.h"

#include <map>

namespace mantora::console::qt {

const std::vector<PageLayout>& page_layouts() {
  static const std::vector<PageLayout> layouts = {
      {"Opciones Generales",
       {{
            // Working day: date, opening cash, next invoice.
            {{"fecha", "BtnCAmbiaFecha", "TextBaseCaja", "BtnSaldoCaja", "TextIdFactura", "BtnFacturaInicial",
              "Command1"},
             1},
            // Key, configuration and the support user.
            {{"TextClave", "BtnClave", "Command2", "BtnUsuarioSihempre", "Command4"}, 3},
            // The database file: copy, compaction, import from another file.
            {{"Command3", "cmdCompactarBd", "TextBdOrigen", "CommandBDOrigen"}, 1},
        },
        {
            // Clean-up, the whole database last, with its progress.
            {{"BtnClearComandas", "BtnClearCyG", "BtnClearhistorico", "BtnClearCxPg", "BtnClearInventario", "Command15",
              "BtnClearProductos", "BtnClearMovInv", "CommandEliminarPw", "BtnClearBd", "ProgressBarLimpieza"},
             2},
            {{"Frame1"}, 1},
        }}},
      {"Modo de Funcionamiento",
       {{
            {{"chkAvisoNoConexion", "chkNumeracionServer", "chkFechaPagoCreditoVentas", "chkAnulaFacturas",
              "chkCantidadBascula", "chkValesPromocion", "chkNumeracioncuentasAbiertas", "chkComandaTablet"},
             2},
            {{"txtNombreSincronizador", "Command20", "txtNumeracionF2", "Command19", "txtNumDevolucion", "Command16",
              "txtDireccionWamp", "cmdDireccionWamp", "txtDireccionTeamViewer", "cmdDireccionTeamViewer"},
             1},
        },
        {
            {{"frmModulos"}, 1},
            {{"frmModo"}, 1},
        }}},
      {"Operaciones",
       {{
            {{"frmRecalculoRvent"}, 1},
            {{"frmRevisionFecha"}, 1},
            // History pruning and duplicates.
            {{"cmdEliminarTresMeses", "cmdEliminarDuplicados"}, 2},
            // Accounting.
            {{"cmdContabilidad", "Command14"}, 2},
        },
        {
            // Summary and ledger corrections.
            {{"Command11", "cmdMesaIdFactura", "cmdCorrImpuestosConGen", "cmdCorregirCortesias", "cmdListaPrecio",
              "Command17", "Command35"},
             2},
            // Inventory costs, balances and movements.
            {{"Command12", "Command32", "cmdCorregirConsultarSaldos", "cmdReinicialMovInv", "cmdActualizaMovInv",
              "cmdPonerCostosMovInv", "Command6"},
             2},
            // Schema upgrades and catalogues.
            {{"cmdActualizarDb", "cmdCalificacion", "Command18", "Command21", "Command22", "Command23",
              "cmdCodigosKaveron", "cmdRestaurarFuncionesMaestro"},
             2},
        }}},
      {"Comunicaciones",
       {{
            // The queue itself.
            {{"Command5", "Command7", "chkBloquearRemisionRemota"}, 2},
            // Upload requests, table by table.
            {{"cmdComRvent", "cmdServidorCongen", "Command28", "Command31", "Command29", "cmdComunicacionCxPg",
              "cmdComunicacionMovInv", "Command33", "Command9", "Command25", "Command10", "Command13",
              "cmdComAsistencia", "Command24", "Command27", "Command34"},
             3},
        },
        {
            // The branch list: asked from the server, then shown.
            {{"Command8"}, 2},
            {{"sstRemoto"}, 1},
            {{"FrmRemoto"}, 1},
        }}},
      {"Factura Electronica",
       {{
           {{"txtPrefijoFE", "txtFInicialFE", "txtFFinalFE", "-", "cmdGrabarFE"}, 1},
       }}},
      {"Pruebas",
       {{
           {{"cboImpresora", "cmdProbandoImpresora"}, 1},
           {{"txtIdRegistroComanCyG", "Command26"}, 1},
       }}},
  };
  return layouts;
}

Section frame_layout(const std::string& frame) {
  static const std::map<std::string, Section> frames = {
      {"frmRecalculoRvent",
       {{"dttpFechaRecalculoRvent", "cmdRecalculoRvent", "cboMes", "txtAnio", "-", "cmdCorregirImpuestosRvent",
         "cmdRventYY", "cmdAreaCategoriaRvent", "cmdCodContableRvent"},
        2}},
      {"frmModulos",
       {{"chkDomicilio", "chkWeb", "chkReservas", "chkContabilidad", "chkCreditos", "chkInventario", "chkFacturacion",
         "cmdActivarTodas"},
        2}},
      {"FrmRemoto",
       {{"lblConfiguracionLocal", "chkTerminalCliente", "chkSucursalDependiente", "txtCodigoTerminal",
         "lblConfiguracionServidor", "chkServidorUnoUno", "chkServidorUnoMuchos", "txtCodigoServidor",
         "cmdSincronizarServidorSyA", "cmdSincronizarProductosServidor", "cmdSubirListaProductosServidor",
         "cmdActualizarServidor"},
        2}},
  };
  auto it = frames.find(frame);
  return it == frames.end() ? Section{{}, 2} : it->second;
}

}  // namespace mantora::console::qt
