/*
 * Walks the local forms table up to its row of type 0 and creates each form. Each form made writes
 * its Java class, XML description and form XML into the three configured folders.
 */
#include "FormArtifacts.h"

#include "CT1AppConfig.h"
#include "FormFactory.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "LocalFormsInfo.h"
#include "TabWndApp.h"

#include <QtDebug>

#include <memory>
#include <string>

void generateFormArtifacts()
{
    // Nothing happens when there is no application object.
    if (const TabWndApp* app = theApp())
        generateFormArtifacts(app->config);
}

void generateFormArtifacts(const CT1AppConfig& config)
{
    if (config.JAVAPROJPATH.IsEmpty())
        return;
    const std::string javaFolder = config.JAVAPROJPATH.toStdStringUTF8();
    const std::string xmlFolder = config.XMLPATH.toStdStringUTF8();
    const std::string formXmlFolder = config.GFORM_XMLPATH.toStdStringUTF8();

    for (const LocalFormInfo* row = Local_Forms_Info; row->nFormType != 0; ++row) {
        const FormInfo& info = Global_Forms_Info[row->nFormType];
        // Every row's long name is logged, also for the rows skipped below.
        qInfo("%s", info.szLongName ? info.szLongName : "");
        std::unique_ptr<CTaxData_Form> form(createForm(row->nFormType));
        // A form the factory cannot make, or one lacking either development name, is skipped;
        // unique_ptr deletes the form on every path.
        if (!form || !info.szDevName1 || !info.szDevName2 || !*info.szDevName2)
            continue;
        // A failed Java write skips both XML files for that form.
        if (form->WriteJavaFile(javaFolder.c_str(), info.szDevName1, false) != 0)
            continue;
        form->WriteXMLFile(xmlFolder.c_str(), info.szDevName1, info.szDevName2, IndividualTaxData::FILE_VERSION);
        form->WriteGlimmerFormXmlFile(formXmlFolder.c_str(), info.szDevName1, info.szDevName2,
                                      IndividualTaxData::FILE_VERSION);
    }
}
