/*
 * Creates the test database on first use and gives each test a new connection with the alias
 * attached to it. Table changes that a test commits stay for later tests, while session state ends
 * with the connection.
 */
#include "tests/data/data_fixture.h"

namespace korva::test {

TestDatabase& sharedDatabase()
{
    static TestDatabase db("data");
    // A static initializer runs once, so later calls do not insert the same rows again.
    static const bool loaded = [] {
        db.exec(R"sql(
            INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf) VALUES
              (1, 'frigorífico são joão ltda', 'SP'),
              (2, 'Ça Et Là Alimentos', 'PR');
            INSERT INTO korva.config_empresa VALUES (1, 1058, 1, 'CNPJ');
            INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, ativo) VALUES (1, 'Câmara fria 1', 1);
        )sql");
        return true;
    }();
    (void)loaded;
    return db;
}

void AttachedDataBase::SetUp()
{
    host_ = std::make_unique<Connection>(sharedDatabase().conninfo());
    dataBase_ = std::make_unique<Database>(QStringLiteral("Data_Base"));
    dataBase_->attach(host_->get());
}

void AttachedDataBase::TearDown()
{
    // The alias works on the raw handle of host_, so it has to go first.
    dataBase_.reset();
    host_.reset();
}

} // namespace korva::test
