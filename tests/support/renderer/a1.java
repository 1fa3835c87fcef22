// The tests' stand-in for the outside PDF renderer. Its method names are Java
// keywords, so it is written with placeholders (a trailing "_", and report_
// for the path getter) that rename_class_members.py turns into the real names
// in the compiled class.
//
// Every call is appended to "calls.txt" in the folder named by the
// environment variable QUILLET_RENDERER_DIR, with its arguments (byte arrays
// in hex). "control.properties" in that folder, read at each call, scripts the
// results:
//   status=N    what if(bytes) returns (default 0)
//   final=N     what a(int, int) returns (default 0)
//   report=P    the path if() reports; empty: none (null). Default: the
//               output folder + "/" + the document's file name + ".pdf"
//   write=0     do not write the PDF at the reported path
//   throw=CALL  that call throws, e.g. throw=if([B)I
package a.b;

import java.io.IOException;
import java.io.Reader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardOpenOption;
import java.util.Properties;

public class a1 {
    private String outputFolder = "";
    private String document = "";

    private static Path folder() {
        return Paths.get(System.getenv("QUILLET_RENDERER_DIR"));
    }

    private static Properties control() {
        Properties p = new Properties();
        Path file = folder().resolve("control.properties");
        if (Files.exists(file)) {
            try (Reader r = Files.newBufferedReader(file, StandardCharsets.UTF_8)) {
                p.load(r);
            } catch (IOException e) {
                throw new RuntimeException(e);
            }
        }
        return p;
    }

    private static String hex(byte[] bytes) {
        StringBuilder b = new StringBuilder();
        for (byte x : bytes)
            b.append(String.format("%02x", x & 0xff));
        return b.toString();
    }

    private static void record(String call, String args) {
        String line = args.isEmpty() ? call : call + " " + args;
        try {
            Files.write(folder().resolve("calls.txt"), (line + "\n").getBytes(StandardCharsets.UTF_8),
                        StandardOpenOption.CREATE, StandardOpenOption.APPEND);
        } catch (IOException e) {
            throw new RuntimeException(e);
        }
        if (control().getProperty("throw", "").equals(call))
            throw new IllegalStateException("scripted failure in " + call);
    }

    public a1() { record("<init>", ""); }
    public void if_(String pdfFolder) { record("if(String)", pdfFolder); }
    public void a(String xmlFolder) { record("a(String)", xmlFolder); }
    public void a(byte[] folder) {
        outputFolder = new String(folder, StandardCharsets.UTF_8);
        record("a([B)", hex(folder));
    }
    public void if_(int value) { record("if(I)", Integer.toString(value)); }
    public void do_() { record("do()", ""); }
    public void new_() { record("new()", ""); }
    public void try_() { record("try()", ""); }
    public void int_() { record("int()", ""); }
    public void a(int value) { record("a(I)", Integer.toString(value)); }
    public int if_(byte[] doc) {
        document = new String(doc, StandardCharsets.UTF_8);
        record("if([B)I", hex(doc));
        return Integer.parseInt(control().getProperty("status", "0"));
    }
    public int a(int flag, int value) {
        record("a(II)I", flag + " " + value);
        return Integer.parseInt(control().getProperty("final", "0"));
    }
    public String report_() {
        record("if()String", "");
        Properties p = control();
        String path = p.getProperty("report", outputFolder + "/" + Paths.get(document).getFileName() + ".pdf");
        if (path.isEmpty())
            return null;
        if (!p.getProperty("write", "1").equals("0")) {
            try {
                Files.write(Paths.get(path), "%PDF-1.4 test renderer\n".getBytes(StandardCharsets.US_ASCII));
            } catch (IOException e) {
                throw new RuntimeException(e);
            }
        }
        return path;
    }
}
